#pragma once

#include <string>
#include <string_view>

/// One-shot sound effects.
namespace SfxUtils {

/// Plays "sfx/<name>".
void Play(std::string_view name);
void PlayUIOpen();
/// Plays an attraction's own sound, with the music turned down while it lasts.
void PlayBuildingSfx(const std::string& sceneName, int buildingIndex);
/// The start page plays music before the save is read, so the first track takes its volume from the settings.
void CheckInitBgm();

}  // namespace SfxUtils
