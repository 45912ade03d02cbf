#pragma once
// The paced first-in, first-out sender of pipe messages, one in each program:
// it takes one message, pauses, and hands it to the program's write
// operation. Pipe messages have no delimiter: the pause is what keeps two of
// them apart on the socket. The two programs differ only in the settings.
//
// A program whose peer comes and goes holds messages back with stopSending()
// and sends again with startSending(): the thread stays alive in between, so
// a reconnection can never meet a thread that is just ending.

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

struct SendQueueSettings {
    int pauseMs = 500;                          // the pause before each write, as specified
    std::function<void(const QString&)> write;  // runs on the send thread
    const char* startLog = nullptr;             // when run starts
    const char* waitLog = nullptr;              // before each wait for a message
    const char* takenLog = nullptr;             // followed by each message taken
    const char* destroyLog = nullptr;
};

class SendQueueThread : public QThread {
public:
    explicit SendQueueThread(SendQueueSettings settings);
    ~SendQueueThread() override;

    // The program's one instance, created on first use (not started). Each
    // program defines it with its settings through instanceWith().
    static SendQueueThread* instance();

    // Callable from any thread. The origin tags a message for countFrom and
    // dropFrom (the connection a reply belongs to; 0 for none); `carries`
    // names the state the message holds, as the key of enqueueLatest does.
    void enqueueMessage(const QString& message, quintptr origin = 0, const QString& carries = {});
    // For a value of which only the latest counts: it replaces the older
    // message with the same key that still waits, at that one's place, so the
    // order of different keys is kept; unless a message carrying that state
    // waits behind it: then the older one is dropped and this one queued last.
    // Events go through enqueueMessage.
    void enqueueLatest(const QString& message, const QString& key);
    // The messages of an origin that still wait, and dropping them.
    int countFrom(quintptr origin);
    void dropFrom(quintptr origin);
    // Holds messages back: the one already taken is still written after its pause.
    void stopSending();
    // Clears the stop and starts the thread if it is not running, also when its
    // run is just returning.
    void startSending();
    void setRunning(bool running);
    // True while messages wait for their turn and sending is not held back.
    bool hasMessagesToSend();
    void setStopRequested(bool stopRequested);
    void setSendInterval(int pauseMs) { m_sendInterval = pauseMs; }
    int sendInterval() const { return m_sendInterval; }

protected:
    void run() override;
    // The accessor's body: the first call creates the instance with the settings.
    static SendQueueThread* instanceWith(SendQueueSettings (*settings)());

private:
    struct Queued {
        QString message;
        quintptr origin = 0;
        QString key; // the state it carries
        bool latest = false; // a value that a later one of its key replaces while it waits
    };

    bool takeMessage(QString& message);
    void append(Queued queued);

    const SendQueueSettings m_settings;
    std::atomic<int> m_sendInterval;
    std::atomic<bool> m_running{true};
    QList<Queued> m_queue;
    // The standard ones, which ThreadSanitizer follows into the wait.
    std::mutex m_mutex; // guards m_queue, m_stopRequested, m_returning
    std::condition_variable m_wake;
    bool m_stopRequested = false;
    bool m_returning = false; // run has decided to end
};
