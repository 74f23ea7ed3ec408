#include "ui/dialogs/AccountNameBox.h"

#include <QLineEdit>
#include <QList>
#include <QValidator>

namespace {

qsizetype characterCount(const QString &text)
{
    return text.toUcs4().size();
}

// Counts characters rather than UTF-16 units, as the cut does, so that the
// box never holds a name the book would keep only in part.
class AccountNameValidator : public QValidator
{
public:
    AccountNameValidator(qsizetype longest, QObject *parent) : QValidator(parent), longest_(longest) {}

    State validate(QString &input, int &) const override
    {
        return characterCount(input) <= longest_ ? Acceptable : Invalid;
    }

private:
    qsizetype longest_;
};

} // namespace

qsizetype LongestAccountName(const QString &current)
{
    return qMax<qsizetype>(20, characterCount(current));
}

QString CutAccountName(const QString &name, qsizetype longest)
{
    const QList<uint> characters = name.toUcs4();
    if (characters.size() <= longest)
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), longest);
}

void LimitAccountName(QLineEdit *box, const QString &current)
{
    const QValidator *previous = box->validator();
    box->setValidator(new AccountNameValidator(LongestAccountName(current), box));
    // A limit set for an earlier name must not pile up on the box.
    if (previous && previous->parent() == box)
        delete previous;
}
