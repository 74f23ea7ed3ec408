#pragma once

// Makes the message seam show real, modal message boxes.
void InstallMessageBoxes();
