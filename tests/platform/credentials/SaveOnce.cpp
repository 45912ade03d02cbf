// A program that looks for a credential in the session's keyring, as the
// sign-in pop-up does when it is built, then saves one when told and ends at
// once, whatever became of the save: SaveOnce TARGET USER SECRET BOUND_MS.
// It writes "looked" when it has looked and saves on the next line of its
// input; its exit code is the save's status.
#include "credentials/SecretServiceCredentialStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 100;
    vorn::credentials::SecretServiceCredentialStore store(arguments[4].toInt());
    vorn::credentials::StoredCredential found;
    store.read(arguments[1], found);
    std::puts("looked");
    std::fflush(stdout);
    char line[8];
    if (!std::fgets(line, sizeof line, stdin))
        return 101;
    return static_cast<int>(store.write(arguments[1], arguments[2], arguments[3]));
}
