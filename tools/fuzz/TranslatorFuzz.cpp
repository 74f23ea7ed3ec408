// libFuzzer target for the Jet->SQLite translator: every statement text, in
// whatever shape, must come back translated or refused with a reason, without
// a crash, a leak or undefined behaviour (ASan and UBSan watch).

#include "data/JetTranslator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Translation translation = TranslateJet(text);
    // A refusal always says what it refused.
    if (!translation.ok && translation.error.isEmpty())
        __builtin_trap();
    // The faster forms read the translations the runner sends, shapes
    // included, and must take any of them.
    if (translation.ok)
        FasterForm(translation.sql);
    const JetShape shape = ShapeOfSelect(text);
    if (shape.ok) {
        const Translation shaped = TranslateJet(shape.text);
        if (shaped.ok)
            FasterForm(shaped.sql);
    }
    CanonicalDay(text, true);
    CanonicalDay(text, false);
    return 0;
}
