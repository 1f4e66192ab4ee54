// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/WordBookMenu.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

namespace glossimo {
namespace {
// The counts to choose from, the book's own ticked when the box shows the book.
void AddCounts(QMenu* counts, const WordBookOffer& offer, const std::function<void(int)>& choose) {
    // Ticks a count only when a plan is set and its book is the library the box shows; with a plan
    // for another library no count is ticked.
    const bool showsBook = offer.plan && offer.plan->book == offer.library;
    auto* group = new QActionGroup(counts);
    for (int count = kFewestNewWordsPerDay; count <= kMostNewWordsPerDay;
         count += kNewWordsPerDayStep) {
        QAction* item = counts->addAction(QStringLiteral("每天 %1 个新词").arg(count));
        item->setCheckable(true);
        item->setChecked(showsBook && offer.plan->newWordsPerDay == count);
        item->setData(count);
        group->addAction(item);
        // Each item captures its own count by value, so choosing it passes exactly that count on.
        QObject::connect(item, &QAction::triggered, counts, [choose, count] { choose(count); });
    }
}
}  // namespace

QMenu* BuildWordBookMenu(const WordBookOffer& offer, QWidget* parent,
                         const std::function<void(int)>& choose,
                         const std::function<void()>& stop) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("WordBookMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* counts = menu->addMenu(QStringLiteral("设为我的词书…"));
    counts->setObjectName("WordBookCounts");
    // When the library cannot be a book, the submenu is still built and filled but shown greyed,
    // so its counts cannot be chosen.
    counts->setEnabled(offer.canBeBook);
    AddCounts(counts, offer, choose);
    // The entry for stopping the plan appears only while a plan is set.
    if (offer.plan) {
        QObject::connect(menu->addAction(QStringLiteral("不再使用词书")), &QAction::triggered, menu,
                         [stop] { stop(); });
    }
    return menu;
}

void AttachWordBookMenu(QComboBox* box, std::function<WordBookOffer()> offer,
                        std::function<void(int)> choose, std::function<void()> stop) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box, offer = std::move(offer), choose = std::move(choose),
                      stop = std::move(stop)](QPoint at) {
                         // Unlike the voice menu, this one always opens, because the counts
                         // submenu is there even when disabled.
                         BuildWordBookMenu(offer(), box, choose, stop)->popup(box->mapToGlobal(at));
                     });
}

}  // namespace glossimo
