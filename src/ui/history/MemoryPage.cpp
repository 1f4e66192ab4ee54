// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/MemoryPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "ui/history/DueDaysChart.h"
#include "ui/history/MemoryBarChart.h"

namespace glossimo {

namespace {

constexpr qreal kPercentTop = 100;
const qreal kTargetPercent = FsrsScheduler::kDefaultRetention * 100;

const QString kEmptyMemory = QStringLiteral(
    "记忆里还没有词。玩任何一个词库，玩过的每一对词都会被记住；"
    "之后这里会显示新词、学习中、复习中和已掌握的词数，每个词库已掌握的比例，"
    "今后 30 天每天到期的词数，以及到期复习时实际记住了多少。");

// One decimal, as the bars' labels show it.
qreal PercentOf(int part, int whole) {
    return whole > 0 ? std::round(part * 1000.0 / whole) / 10 : 0;
}

QString MasteredLine() {
    return QStringLiteral("已掌握：记忆稳定性至少 %1 天，也就是 %1 天后仍有九成把握记得。")
        .arg(kMasteredDays);
}

}  // namespace

MemoryPage::MemoryPage(QWidget* parent)
    : QWidget(parent),
      note_(new QLabel(kEmptyMemory, this)),
      charts_(new QWidget(this)),
      states_(new MemoryBarChart(QStringLiteral("各状态的词数"), QStringLiteral("词数"), "@value",
                                 MemoryBarChart::Bars::Vertical, charts_)),
      libraryShares_(new MemoryBarChart(QStringLiteral("各词库已掌握的比例"), "%", "@value%",
                                        MemoryBarChart::Bars::Horizontal, charts_)),
      duePerDay_(new DueDaysChart(charts_)),
      retention_(new MemoryBarChart(QStringLiteral("到期复习的记住率与目标"), "%", "@value%",
                                    MemoryBarChart::Bars::Vertical, charts_)),
      masteredText_(new QLabel(MasteredLine(), charts_)),
      retentionText_(new QLabel(charts_)) {
    setObjectName("MemoryPage");
    note_->setObjectName("MemoryNote");
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    retentionText_->setObjectName("MemoryRetention");
    retentionText_->setWordWrap(true);
    auto* grid = new QGridLayout(charts_);
    grid->setContentsMargins(0, 0, 0, 0);
    // Thirty days of bars need the page's whole width.
    grid->addWidget(states_, 0, 0);
    grid->addWidget(libraryShares_, 0, 1);
    grid->addWidget(retention_, 0, 2);
    grid->addWidget(duePerDay_, 1, 0, 1, 3);
    grid->addWidget(masteredText_, 2, 0, 1, 3);
    grid->addWidget(retentionText_, 3, 0, 1, 3);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    // Two bars need less width than four named states or a list of libraries.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(charts_, 1);
    Show(MemorySummary{});
}

void MemoryPage::Show(const MemorySummary& summary) {
    const bool empty = summary.newCards + summary.learning + summary.review + summary.mastered == 0;
    note_->setVisible(empty);
    charts_->setVisible(!empty);
    ShowStates(summary);
    ShowLibraryShares(summary);
    ShowDuePerDay(summary);
    ShowRetention(summary);
}

QString MemoryPage::NoteText() const {
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

QString MemoryPage::MasteredText() const {
    return masteredText_->text();
}

QString MemoryPage::RetentionText() const {
    return retentionText_->text();
}

void MemoryPage::ShowStates(const MemorySummary& summary) {
    states_->Show({QStringLiteral("新词"), QStringLiteral("学习中"), QStringLiteral("复习中"),
                   QStringLiteral("已掌握")},
                  {qreal(summary.newCards), qreal(summary.learning), qreal(summary.review),
                   qreal(summary.mastered)});
}

void MemoryPage::ShowLibraryShares(const MemorySummary& summary) {
    // Horizontal bars are drawn from the bottom up: the first library by name goes last, so
    // that it reads at the top.
    QStringList libraries;
    QList<qreal> shares;
    for (const MemorySummary::LibraryShare& library : summary.libraries) {
        if (library.cards <= 0) continue;
        libraries.prepend(library.library);
        shares.prepend(PercentOf(library.mastered, library.cards));
    }
    libraryShares_->Show(libraries, shares, kPercentTop);
}

void MemoryPage::ShowDuePerDay(const MemorySummary& summary) {
    duePerDay_->Show(summary.duePerDay);
}

void MemoryPage::ShowRetention(const MemorySummary& summary) {
    const QString target = QStringLiteral("目标");
    if (summary.reviewsRated <= 0) {
        retention_->Show({target}, {kTargetPercent}, kPercentTop);
        retentionText_->setText(QStringLiteral("还没有到期后的复习。词到期后再玩到它，"
                                               "这里就会算出实际记住了多少（目标 %1%）。")
                                    .arg(kTargetPercent));
        return;
    }
    const qreal measured = PercentOf(summary.reviewsRecalled, summary.reviewsRated);
    retention_->Show({QStringLiteral("实际"), target}, {measured, kTargetPercent}, kPercentTop);
    retentionText_->setText(
        QStringLiteral("到期后复习 %1 次，记住 %2 次：实际记住率 %3%，目标 %4%。")
            .arg(summary.reviewsRated)
            .arg(summary.reviewsRecalled)
            .arg(measured)
            .arg(kTargetPercent));
}

}  // namespace glossimo
