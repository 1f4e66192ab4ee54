// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/MemoryPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "game/memory/MemoryTexts.h"
#include "ui/history/DueDaysChart.h"
#include "ui/history/DueTodayTable.h"
#include "ui/history/LibraryProgressTable.h"
#include "ui/history/MemoryBarChart.h"

namespace glossimo {

namespace {

// The retention chart's value axis always spans 0 to 100 percent.
constexpr qreal kPercentTop = 100;
// The scheduler's default retention, scaled from a fraction to a percentage for the target bar and
// the text.
const qreal kTargetPercent = FsrsScheduler::kDefaultRetention * 100;

const QString kEmptyMemory = QStringLiteral(
    "记忆里还没有词。玩任何一个词库，玩过的每一对词都会被记住；"
    "之后这里会显示学习中、复习中和已掌握的词数，今后 30 天每天到期的词数，"
    "到期复习时实际记住了多少，每个词库各状态的词数，以及今天到期的词。");

// One decimal, as the bars' labels show it.
qreal PercentOf(int part, int whole) {
    // Rounds to one decimal through tenths: 2 of 3 gives round(666.67) = 667, then 66.7. A whole
    // of zero gives 0 instead of dividing by zero.
    return whole > 0 ? std::round(part * 1000.0 / whole) / 10 : 0;
}

// Both %1 markers take kMasteredDays, since arg fills every marker with the lowest number.
QString StatesLine() {
    return QStringLiteral(
               "学习中：见过还没记住，或上次忘记了；复习中：上次记住了，还没掌握；"
               "已掌握：记忆稳定性至少 %1 天，也就是 %1 天后仍有九成把握记得。")
        .arg(kMasteredDays);
}

// Of today's cards, those last forgotten before today began, as the start-up count tells them.
int ForgottenBeforeToday(const std::vector<TodaysCard>& cards) {
    // Counts cards that were forgotten and last reviewed on an earlier day; a card forgotten today
    // has daysSinceReview 0 and is left out.
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const TodaysCard& card) {
        return card.forgotten && card.daysSinceReview > 0;
    }));
}

}  // namespace

// Every chart, label and table except note_ is a child of charts_, so hiding charts_ hides them
// all at once. The constructor ends by showing a default summary, so the note's and the charts'
// visibility is set before the first real summary arrives.
MemoryPage::MemoryPage(QWidget* parent)
    : QWidget(parent),
      note_(new QLabel(kEmptyMemory, this)),
      charts_(new QWidget(this)),
      states_(new MemoryBarChart(QStringLiteral("各状态的词数"), QStringLiteral("词数"), "@value",
                                 MemoryBarChart::Bars::Horizontal, charts_)),
      duePerDay_(new DueDaysChart(charts_)),
      retention_(new MemoryBarChart(QStringLiteral("到期复习的记住率与目标"), "%", "@value%",
                                    MemoryBarChart::Bars::Vertical, charts_)),
      statesText_(new QLabel(StatesLine(), charts_)),
      retentionText_(new QLabel(charts_)),
      libraries_(new LibraryProgressTable(charts_)),
      dueTodayTitle_(new QLabel(charts_)),
      dueToday_(new DueTodayTable(charts_)) {
    setObjectName("MemoryPage");
    note_->setObjectName("MemoryNote");
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    statesText_->setWordWrap(true);
    retentionText_->setObjectName("MemoryRetention");
    retentionText_->setWordWrap(true);
    // Row 0 holds the three charts side by side; rows 1 to 3 each span all three columns, with the
    // states text, the retention text and the tables.
    auto* grid = new QGridLayout(charts_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(states_, 0, 0);
    grid->addWidget(duePerDay_, 0, 1);
    grid->addWidget(retention_, 0, 2);
    grid->addWidget(statesText_, 1, 0, 1, 3);
    grid->addWidget(retentionText_, 2, 0, 1, 3);
    grid->addWidget(NewTablesRow(), 3, 0, 1, 3);
    // Only the chart row and the tables row share spare height, at 2 to 3; the two text rows keep
    // their natural height.
    grid->setRowStretch(0, 2);
    grid->setRowStretch(3, 3);
    // Thirty days of bars need the most width, three named states more than two bars.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 5);
    grid->setColumnStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(charts_, 1);
    // Forwards the table's request unchanged; the page itself removes nothing.
    connect(libraries_, &LibraryProgressTable::RemoveAsked, this, &MemoryPage::RemoveLibraryAsked);
    Show(MemorySummary{});
}

// Uses dueTodayTitle_, dueToday_ and libraries_, so it can only run after the member initialisers
// have created them, as it does in the constructor's body.
QWidget* MemoryPage::NewTablesRow() {
    auto* row = new QWidget(charts_);
    auto* today = new QWidget(row);
    // Ties the label to the table, so a shortcut in the label's text moves focus to the table.
    dueTodayTitle_->setBuddy(dueToday_);
    auto* todayLayout = new QVBoxLayout(today);
    todayLayout->setContentsMargins(0, 0, 0, 0);
    todayLayout->addWidget(dueTodayTitle_);
    todayLayout->addWidget(dueToday_, 1);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(libraries_, 2);
    layout->addWidget(today, 3);
    return row;
}

void MemoryPage::Show(const MemorySummary& summary) {
    // The memory counts as empty when all four counts are zero, and then only the note shows.
    // Every part below is still refilled, so stale figures never appear when cards arrive later.
    const bool empty = summary.newCards + summary.learning + summary.review + summary.mastered == 0;
    note_->setVisible(empty);
    charts_->setVisible(!empty);
    ShowStates(summary);
    duePerDay_->Show(summary.duePerDay);
    ShowRetention(summary);
    libraries_->Show(summary.libraries);
    ShowDueToday(summary);
}

QString MemoryPage::NoteText() const {
    // isVisibleTo(this) judges visibility relative to the page, so the answer is right even before
    // the page itself is on screen.
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

QString MemoryPage::StatesText() const {
    return statesText_->text();
}

QString MemoryPage::RetentionText() const {
    return retentionText_->text();
}

QString MemoryPage::DueTodayTitle() const {
    return dueTodayTitle_->text();
}

void MemoryPage::ShowStates(const MemorySummary& summary) {
    // A card only seen is still being learnt, as the libraries' rows count it. The states'
    // names need more room than a narrow chart leaves under vertical bars; horizontal bars are
    // drawn from the bottom up, so the first state goes last and reads at the top.
    states_->Show({QStringLiteral("已掌握"), QStringLiteral("复习中"), QStringLiteral("学习中")},
                  {qreal(summary.mastered), qreal(summary.review),
                   qreal(summary.newCards + summary.learning)});
}

void MemoryPage::ShowDueToday(const MemorySummary& summary) {
    // The title gets both the number of today's cards and how many of them were forgotten before
    // today; DueTodayText words the two.
    dueTodayTitle_->setText(DueTodayText(static_cast<int>(summary.dueToday.size()),
                                         ForgottenBeforeToday(summary.dueToday)));
    dueToday_->Show(summary.dueToday);
}

void MemoryPage::ShowRetention(const MemorySummary& summary) {
    const QString target = QStringLiteral("目标");
    // With no rated reviews only the target bar is drawn, and the text explains how a measured
    // rate will appear.
    if (summary.reviewsRated <= 0) {
        retention_->Show({target}, {kTargetPercent}, kPercentTop);
        retentionText_->setText(QStringLiteral("还没有到期后的复习。词到期后再玩到它，"
                                               "这里就会算出实际记住了多少（目标 %1%）。")
                                    .arg(kTargetPercent));
        return;
    }
    // For example, 45 recalled of 50 rated gives 90.0.
    const qreal measured = PercentOf(summary.reviewsRecalled, summary.reviewsRated);
    // Measured and target share the fixed 0 to 100 axis, so their heights compare directly.
    retention_->Show({QStringLiteral("实际"), target}, {measured, kTargetPercent}, kPercentTop);
    retentionText_->setText(
        QStringLiteral("到期后复习 %1 次，记住 %2 次：实际记住率 %3%，目标 %4%。")
            .arg(summary.reviewsRated)
            .arg(summary.reviewsRecalled)
            .arg(measured)
            .arg(kTargetPercent));
}

}  // namespace glossimo
