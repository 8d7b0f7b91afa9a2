#pragma once
// Turns what libcurl reports during an SMTP send (its information texts and the dialogue's lines) into the
// mailer's Debug texts and StateChange numbers.

#include <QList>
#include <QString>
#include <optional>

// The mailer's states, numbered as the message window's status table numbers them.
enum class SmtpState {
    LookingUp = 1,
    Connecting = 2,
    Connected = 3,
    Opening = 4,
    Opened = 5,
    Closing = 6,
    Closed = 7,
    SendingData = 8,
    Disconnecting = 9,
    Disconnected = 10,
};

class SmtpEventMapper {
public:
    enum class Source { Info, FromServer, ToServer };

    struct Event {
        QString debug;                   // the Debug description, empty for none
        std::optional<SmtpState> state;  // the StateChange that follows it, if any
    };

    // One line as curl reports it, without its line end.
    Event map(Source source, const QString& line);

private:
    bool greeted_ = false;
};
