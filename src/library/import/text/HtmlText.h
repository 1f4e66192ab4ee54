// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace glossimo {

// An HTML field of a flash-card export as plain text: "<br>" (any case, with or without "/")
// becomes a space, other tags go, and the entities &amp; &lt; &gt; &quot; &apos; &nbsp; and
// numeric ones (&#233; &#x4E2D;) become their characters. An unknown or unterminated entity
// and a "<" without a ">" after it stay as they are.
QString HtmlToPlainText(QStringView html);

// True when the text holds real markup: a tag of the kinds flash-card fields use ("<br>",
// "<b>", "</div>", "<span style=...>", ...) or an entity HtmlToPlainText knows. "Vector<int>"
// and "a < b" hold none.
bool HoldsMarkup(QStringView text);

}  // namespace glossimo
