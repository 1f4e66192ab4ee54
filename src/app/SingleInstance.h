// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <filesystem>
#include <iosfwd>

class QLocalSocket;

namespace glossimo {

// One game per player folder. The game that claims the folder holds a lock file in it and
// listens on a local socket named after it, in the session's runtime folder (XDG_RUNTIME_DIR,
// else /tmp); a later start finds the lock held and talks to that game over the socket instead
// of opening a second window on the same files.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // What a later program asks of the game that holds the folder.
    enum class Request { Raise, ReloadCatalogue };

    enum class Claim {
        Ours,           // this game holds the folder and listens
        HeldByAnother,  // a running game holds it
        Unavailable,    // no lock can be made there (a folder that cannot be written): the
                        // game runs without one and reports its files' troubles itself
    };

    explicit SingleInstance(const std::filesystem::path& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder's lock. A lock left by a game that has ended is taken over, and so is one
    // whose game still runs but no longer listens (it closed its window and hangs on its way
    // out). Waits up to about a second for a game that has just started to listen.
    Claim ClaimFolder();

    // Hands the request to the game that holds the folder; false when no game answers.
    static bool Tell(const std::filesystem::path& folder, Request request);

  signals:
    void raiseRequested();
    void reloadCatalogueRequested();

  private:
    bool TakeOverLock();
    void Listen();
    void Accept();
    // Reads the whole lines the socket holds; one line is one request.
    void Serve(QLocalSocket& socket);

    std::filesystem::path folder_;
    QLockFile lock_;
    QLocalServer server_;
};

// A start on a folder that a running game holds: says so on `err` and brings that game's
// window to the front instead of opening another. The exit status, 0.
int HandOverToRunningGame(const std::filesystem::path& folder, std::ostream& err);

}  // namespace glossimo
