#pragma once
// The network state (requestServer in the pages); the service token itself
// is vorn::web::requestServiceToken (ServiceToken.h). The network check asks the platform's network state once a second (startNetworkCheckTimer),
// keeps connectStatus, tells the root window when the connection comes or
// goes, and when it comes decides whether the no-network page gives way to
// the privacy page or the main window and whether the product data is fetched.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

class postToken : public QObject {
    Q_OBJECT

public:
    // What the check decides with and what it starts, outside this class.
    struct Peers {
        // True on the first start, when the privacy page comes before the main window.
        std::function<bool()> privacyLoad;
        // Lets the product-information workers fetch their data.
        std::function<void()> startPost;
    };

    // The one instance, on the application's own peers.
    static postToken* instance();

    explicit postToken(Peers peers, QObject* parent = nullptr);

    void checkNetWork();
    void startNetworkCheckTimer();

public slots:
    void setPrivacyLoaded();
    void setNoNetWorkPageLoaded();

signals:
    void netConnected();
    void netNotConnected();
    void loadPrivayWindow();
    void loadMainWindow();

private:
    void networkCame();
    void networkWent();
    // The state now; no value when it cannot be asked.
    static std::optional<bool> askNetwork();

    Peers peers;
    QTimer* checkTimer = nullptr;
    bool checking = false;
    bool privacyLoaded = false;
    bool noNetWorkPageLoaded = false;
    bool lastSeenForConnect = false;
    bool lastSeenForLoss = true;
};
