#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/module/Processor.h"

class JsonMapper;

/// Loads the tables, one in each frame, and then has the save read. When a table that the park needs is broken, it
/// ends the start with an alert instead, and leaves the save unread and so untouched.
class StartProcessor : public Processor {
public:
    /// The question and the answer of a server's time check. The game asks no server, and takes the check as passed.
    struct TimeRead {
        TimeRead();
        void MapJson(JsonMapper& json);

        std::string gameName;
    };
    struct TimeWrite {
        void MapJson(JsonMapper& json);

        int code = 0;
        std::string gameStatus;
    };

    static void OnTimeCheckAnswered(std::string_view reply);
    static void OnTimeCheckFailed(int statusCode, std::string_view reply);

protected:
    EventRoutes listenModuleEvents() override;

private:
    void HandleStartInitConfig();
    void OnAllConfigLoaded();
    /// Uncovers the screen for an alert that names them, whose button quits.
    void ShowBrokenTables(const std::vector<std::string>& paths);
    static void CheckTimeConfig();
};
