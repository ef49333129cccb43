#pragma once
// The game's menu, accelerator, dialogs, pictures, icon and sound.

// Makes them available to the Load and Find calls; the first call does the work.
void RegisterGameResources();
