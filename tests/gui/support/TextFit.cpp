// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <QTextLayout>

#include "ui/panels/TextLabel.h"

namespace glossimo::test {
namespace {

bool IsLatinLetterOrDigit(QChar c) {
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// A line that starts inside a run of Latin letters splits a word.
bool SplitsAWord(const QString& text, int lineStart) {
    return lineStart > 0 && IsLatinLetterOrDigit(text.at(lineStart - 1)) &&
           IsLatinLetterOrDigit(text.at(lineStart));
}

}  // namespace

bool ShowsWholeText(const TextLabel& label) {
    QTextLayout layout;
    label.LayOut(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.y() + line.height() > label.height()) return false;
        if (SplitsAWord(layout.text(), line.textStart())) return false;
    }
    return true;
}

}  // namespace glossimo::test
