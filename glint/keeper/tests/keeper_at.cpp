// The keeper with a games folder of the test's own, given as its one argument (the
// installed keeper knows only /var/games), obeying file permissions as a player's keeper
// does, also when the tests run as root.
#include "keeper/keeper.h"

#include "win32/registry/tests/plain_user.h"
#include "win32/testing.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 64;
    win32::registry::ResetGamesStoreForTesting(argv[1]);
    PlainUser plain;
    return KeeperMain();
}
