// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SetupMirror.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include "ui/FormMainControls.h"
#include "ui/panels/DropDownList.h"
#include "ui/panels/PanelButton.h"

namespace glossimo {

namespace {

// The texts of the level choices, in their order. MirrorSetup shows them only while
// levelChoicesFilled is set; otherwise it empties the list.
QStringList LevelChoiceItems() {
    QStringList items;
    for (const auto& choice : LevelChoices()) items << choice.text;
    return items;
}

// Gives ShowList the current texts to compare against the wanted ones.
QStringList ItemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// An index outside 0..count-1, for example -1 or count itself, clears the selection. The blocker
// keeps the index change from being signalled.
void Select(QComboBox* list, int index) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// The list is cleared and refilled only when its texts differ, so an unchanged list keeps its
// items. The selection is set on every call, because clear() also drops it.
void ShowList(QComboBox* list, const QStringList& items, int selected) {
    if (ItemsOf(list) != items) {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(items);
    }
    Select(list, selected);
}

void SetChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

// Both buttons are blocked. Checking one auto-exclusive radio button unchecks the other, and that
// button would signal too.
void ShowMode(const FormMainControls& controls, Mode mode) {
    const QSignalBlocker studyBlocker(controls.rbStudy);
    const QSignalBlocker matchBlocker(controls.rbMatch);
    (mode == Mode::Study ? controls.rbStudy : controls.rbMatch)->setChecked(true);
}

void ShowOptions(const FormMainControls& controls, const Options& options) {
    SetChecked(controls.checkDelay, options.hintDelay);
    SetChecked(controls.checkBold, options.fontBold);
    SetChecked(controls.checkBoldChn, options.fontBoldChn);
    SetChecked(controls.checkTTS, options.tts);
    SetChecked(controls.checkMusic, options.music);
    // The skin index goes through Select, so an index the list does not hold clears the shown
    // skin.
    Select(controls.comboBlockStyle, options.blockSkin);
}

void ShowEnabledStates(const FormMainControls& controls, const Setup& setup) {
    controls.comboLib->setEnabled(setup.setupEnabled);
    controls.rbStudy->setEnabled(setup.setupEnabled);
    controls.rbMatch->setEnabled(setup.setupEnabled);
    controls.comboLevel->setEnabled(setup.LevelListEnabled());
    controls.btnAdd->setEnabled(setup.LevelButtonsEnabled());
    controls.btnDel->setEnabled(setup.LevelButtonsEnabled());
    controls.editLevel->setEnabled(setup.LevelBoxEnabled());
    controls.buttonHint->setEnabled(setup.hintEnabled);
    // The start button gets one caption while setupEnabled is set and the other while it is not.
    controls.buttonStart->setText(setup.setupEnabled ? QStringLiteral("新的挑战")
                                                     : QStringLiteral("退出挑战"));
}

}  // namespace

void MirrorSetup(const FormMainControls& controls, const Setup& setup) {
    ShowList(controls.comboLib, setup.libraries, setup.libraryIndex);
    ShowMode(controls, setup.mode);
    ShowList(controls.comboLevel, setup.levelChoicesFilled ? LevelChoiceItems() : QStringList(),
             setup.levelChoiceIndex);
    // The level count is shown as its decimal number, for example 12 as "12".
    controls.editLevel->setText(QString::number(setup.levelCount));
    ShowOptions(controls, setup.options);
    ShowEnabledStates(controls, setup);
}

}  // namespace glossimo
