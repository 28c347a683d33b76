#pragma once

#include <array>
#include <csignal>

/// SIGINT, SIGTERM and SIGHUP: the system or the terminal asks the game to end, as at a logout, when nobody may be
/// there to read or close anything. While an object of this class lives, such a signal gets the answer it was made
/// with, unless it is ignored.
class QuitSignals {
public:
    enum class Answer {
        /// Only noted, so that the game can save and end in its own time.
        Note,
        /// The process ends at once, as it would if the game did not answer them.
        EndAtOnce,
    };

    explicit QuitSignals(Answer answer);
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    /// Whether one has been noted since the process started.
    static bool HaveCome();

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

    std::array<struct sigaction, kSignals.size()> _previous{};
};
