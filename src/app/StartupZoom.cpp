/*
 * Turns the player's stored zoom into QT_SCALE_FACTOR before the application object exists, unless
 * the environment already sets it or no settings file loads.
 */
#include "app/StartupZoom.h"

#include <QByteArray>
#include <QtGlobal>

#include "settings/Settings.h"
#include "settings/ZoomSetting.h"

namespace glossimo {

namespace {
constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
}  // namespace

void ApplyStoredZoom(const std::filesystem::path& playerFolder) {
    if (!qEnvironmentVariableIsEmpty(kScaleVariable)) return;
    const std::optional<SettingsStore> store = LoadSettingsFile(playerFolder / kSettingsFileName);
    if (!store) return;
    const int percent = ReadZoom(*store);
    if (percent == kZoomSteps.front()) return;
    // 150 percent is written as 1.5.
    qputenv(kScaleVariable, QByteArray::number(percent / 100.0));
}

}  // namespace glossimo
