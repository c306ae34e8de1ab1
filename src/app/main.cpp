// The game binary.
#include "app/run_game.h"

int main(int argc, char** argv) { return quillory::RunGame(argc, argv); }
