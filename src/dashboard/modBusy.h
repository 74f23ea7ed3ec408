#pragma once
// The waiting page: while a long piece of work runs on the one thread, the
// browser pane shows it and the tree and toolbar ignore the user.

struct MainPanes;

// true: busy cursor, tree and toolbar off, the visible pane remembered and the
// waiting page shown. false: the remembered pane back, cursor and controls
// restored. Called in pairs around the work.
void ShowWaiting(const MainPanes &panes, bool show);
