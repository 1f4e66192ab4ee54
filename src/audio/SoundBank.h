// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/Effect.h"
#include "game/ports/Sounds.h"

namespace glossimo {

// The game's sound effects: one WAV resource per lookup name, loaded once when the bank is
// made. A name without a resource leaves its slot silent. One effect sounds at a time: a new
// one cuts off the one before.
class SoundBank : public Sounds {
  public:
    using EffectFactory = std::function<std::unique_ptr<Effect>(const QUrl& source)>;

    // The effects compiled into the program.
    static constexpr const char* kEmbeddedFolder = ":/sounds";

    // `folder` holds "<lookup name>.wav" files, a resource folder (":/...") or a plain one.
    explicit SoundBank(const QString& folder = kEmbeddedFolder,
                       EffectFactory makeEffect = DefaultFactory());

    void Play(SoundSlot slot) override;

  private:
    static EffectFactory DefaultFactory();
    Effect* Load(const std::string& name, const QString& folder, const EffectFactory& makeEffect);

    std::map<std::string, std::unique_ptr<Effect>> effects_;  // by lookup name
    std::array<Effect*, 10> slots_{};                         // null: no sound
    Effect* sounding_ = nullptr;
};

}  // namespace glossimo
