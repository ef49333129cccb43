// The score keeper's entry point; the game runs it with a request on its input.
#include "keeper/keeper.h"

int main() { return KeeperMain(); }
