#include "shell/save/SaveFailureNotice.h"

#include <algorithm>
#include <cerrno>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Utf8.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"

namespace {

/// As many characters of the folder as the alert holds with room to spare, beside the longest reason.
constexpr size_t kMostFolderCharacters = 300;

using Translate = std::string (*)(std::string_view);

std::string English(std::string_view text) {
    return LocalizationConfig::Instance().GetEnglish(text);
}

/// In plain words where the reason is a common one, and otherwise with the system's own words in brackets.
std::string DescribeFailure(const SaveOutcome& failure, Translate translate) {
    const std::error_condition reason = failure.error.default_error_condition();
    if (reason.category() == std::generic_category()) {
        switch (reason.value()) {
            case EACCES:
            case EPERM:
            case EROFS:
                return translate("文件夹不允许写入");
            case ENOSPC:
            case EDQUOT:
                return translate("磁盘已满");
            default:
                break;
        }
    }
    const std::string details[] = {failure.error ? failure.error.message() : failure.what};
    return FillText(translate("读写文件出错（{0}）"), details);
}

/// A longer folder keeps its start and its end, which tell the most. The log has it whole.
std::string AbridgeFolder(std::string_view folder) {
    const size_t length = Utf8::Length(folder);
    if (length <= kMostFolderCharacters) return std::string(folder);
    const size_t kept = (kMostFolderCharacters - 1) / 2;
    std::string_view end = folder;
    for (size_t i = 0; i < kept; ++i) Utf8::Take(end);
    const std::string_view start = folder.substr(0, folder.size() - end.size());
    for (size_t i = kept; i < length - kept; ++i) Utf8::Take(end);
    return fmt::format("{}…{}", start, end);
}

std::string DescribeLoss(const SaveOutcome& failure, Translate translate) {
    const std::string arguments[] = {DescribeFailure(failure, translate), FileManager::Instance().GetPath("")};
    return FillText(translate("游戏无法存档，上次存档后的进度已经丢失。\n原因：{0}。\n文件夹：{1}"), arguments);
}

}  // namespace

void SaveFailureNotice::TellUnopenable(const UnopenableSave& failure, Callback<> closed) {
    CommonUI::ShowAlert(Tr("无法打开存档"),
                        Tr("存档 {0} 无法打开：{1}。\n游戏将关闭，存档保持原样。", AbridgeFolder(failure.path),
                           failure.error.message()),
                        std::move(closed), CommonUI::kFileAlertPath);
}

void SaveFailureNotice::WarnOfLossAtQuit(const SaveOutcome& failure) {
    const std::string text = DescribeLoss(failure, English);
    // Also where it can be read when there is no box, as at a logout, or after the box has been closed.
    std::string line = text;
    std::ranges::replace(line, '\n', ' ');
    Log::Error("{}", line);
    // In English for every player: the desktop draws the box, in fonts that may lack Chinese.
    Device::Current().ShowMessage(English("进度未能保存"), text);
}

void SaveFailureNotice::Hear(const SaveOutcome& outcome) {
    const bool wasFailing = std::exchange(_isFailing, !outcome.isSaved);
    if (!_isFailing || wasFailing) return;
    CommonUI::ShowAlert(Tr("无法存档"),
                        Tr("原因：{0}。\n文件夹：{1}\n"
                           "游戏会继续尝试存档。若在此之前关闭游戏，上次存档后的进度将会丢失。",
                           DescribeFailure(outcome, Tr), AbridgeFolder(FileManager::Instance().GetPath(""))),
                        {}, CommonUI::kFileAlertPath);
}
