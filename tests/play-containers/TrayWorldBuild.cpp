// The tray tests' world (main camera, tray, scene switch and three floors) is the room these tests
// put their containers in: the round trips through the tray need the real tray.
#include "../play-tray/TrayWorld.cpp"
