#include "common/PlainText.h"

namespace glossimo {
namespace {
bool IsTrimmed(QChar character) {
    return character.unicode() <= 32;
}
}  // namespace

QString TrimPlain(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace glossimo
