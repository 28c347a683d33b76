#pragma once

#include <string>
#include <string_view>

#include "framework/module/Processor.h"

class JsonMapper;

/// Loads the tables, one in each frame, and then has the save read.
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
    static void CheckTimeConfig();
};
