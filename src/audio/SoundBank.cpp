// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/SoundBank.h"

#include <QFile>

#include "audio/QtEffect.h"

// The effects are compiled into this static library; calling their initialiser makes the
// linker keep them in every program that uses the bank.
static void InitEmbeddedSounds() {
    Q_INIT_RESOURCE(sounds);
}

namespace glossimo {
namespace {

constexpr std::array kSlots{
    SoundSlot::GameOver, SoundSlot::GameComplete, SoundSlot::NewRecord, SoundSlot::Match,
    SoundSlot::DisMatch, SoundSlot::Button,       SoundSlot::Cancel,    SoundSlot::Hu,
    SoundSlot::Hint,     SoundSlot::Select,
};

std::size_t IndexOf(SoundSlot slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace

SoundBank::SoundBank(const QString& folder, EffectFactory makeEffect) {
    static_assert(kSlots.size() == std::tuple_size_v<decltype(slots_)>);
    InitEmbeddedSounds();
    for (SoundSlot slot : kSlots) {
        slots_[IndexOf(slot)] = Load(std::string(SoundName(slot)), folder, makeEffect);
    }
}

SoundBank::EffectFactory SoundBank::DefaultFactory() {
    return [](const QUrl& source) { return std::make_unique<QtEffect>(source); };
}

// Slots that share a name share one effect, as the hint shares the game-complete sound.
Effect* SoundBank::Load(const std::string& name, const QString& folder,
                        const EffectFactory& makeEffect) {
    if (auto known = effects_.find(name); known != effects_.end()) return known->second.get();
    const QString file = folder + '/' + QString::fromStdString(name) + ".wav";
    if (!QFile::exists(file)) return nullptr;
    const QUrl source = file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
    auto& effect = effects_[name];
    effect = makeEffect(source);
    return effect.get();
}

void SoundBank::Play(SoundSlot slot) {
    Effect* effect = slots_[IndexOf(slot)];
    if (effect == nullptr) return;
    if (sounding_ != nullptr) sounding_->Stop();
    sounding_ = effect;
    effect->Play();
}

}  // namespace glossimo
