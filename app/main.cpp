// Placeholder entry point until the player lands.
int main() { return 0; }
