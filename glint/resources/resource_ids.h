#pragma once
// The numbers of the game's resources, menu commands and dialog controls.

// Resources.
inline constexpr int IDR_MAINMENU = 101;
inline constexpr int IDR_ACCELERATORS = 129;
inline constexpr int IDD_SETTINGS = 107;
inline constexpr int IDD_ABOUT = 108;
inline constexpr int IDD_PAUSE = 121;
inline constexpr int IDD_NAME = 127;
inline constexpr int IDD_CONTROLS = 128;
inline constexpr int IDD_STATISTICS = 130;
inline constexpr int IDB_ABOUT = 113;
inline constexpr int IDB_PAUSE = 123;
inline constexpr int IDI_GAME = 115;
inline constexpr int IDR_WAVE = 126;
inline constexpr char kWaveType[] = "WAVE";

// Menu commands.
inline constexpr int IDM_EXIT = 40004;
inline constexpr int IDM_ABOUT = 40005;
inline constexpr int IDM_NEWGAME = 40006;
inline constexpr int IDM_PARAMETERS = 40014;
inline constexpr int IDM_PAUSE = 40015;
inline constexpr int IDM_SOUND = 40016;
inline constexpr int IDM_SHOWNEXT = 40017;
inline constexpr int IDM_SOLID = 40018;
inline constexpr int IDM_DITHERED = 40019;
inline constexpr int IDM_VGA = 40020;
inline constexpr int IDM_CONTROLS = 40021;
inline constexpr int IDM_SYMBOLS = 40022;
inline constexpr int IDM_STATISTICS = 40023;

// Game Settings dialog: the buttons beyond OK and Cancel.
inline constexpr int IDC_CLASSIC = 3;
inline constexpr int IDC_SAVEDEFAULTS = 4;
inline constexpr int IDC_CLEARSCORES = 5;
// Its check boxes.
inline constexpr int IDC_SHOWNEXT = 1021;
inline constexpr int IDC_SOUND = 1025;
// Its scroll bars and their number labels.
inline constexpr int IDC_HEIGHT_BAR = 1022;
inline constexpr int IDC_WIDTH_BAR = 1023;
inline constexpr int IDC_WEIGHT_BAR = 1024;
inline constexpr int IDC_COLORS_BAR = 1026;
inline constexpr int IDC_MASS_BAR = 1027;
inline constexpr int IDC_HEIGHT_LABEL = 1028;
inline constexpr int IDC_WIDTH_LABEL = 1029;
inline constexpr int IDC_WEIGHT_LABEL = 1030;
inline constexpr int IDC_COLORS_LABEL = 1031;
inline constexpr int IDC_MASS_LABEL = 1032;

// About: the picture.
inline constexpr int IDC_ABOUT_PICTURE = 1033;
// Name dialog: the edit box.
inline constexpr int IDC_PLAYER_NAME = 1037;
// Control keys: the key buttons.
inline constexpr int IDC_KEY_UP = 1042;
inline constexpr int IDC_KEY_DOWN = 1043;
inline constexpr int IDC_KEY_LEFT = 1044;
inline constexpr int IDC_KEY_RIGHT = 1045;
inline constexpr int IDC_KEY_ENTER = 1046;
inline constexpr int IDC_KEY_SPACE = 1047;
inline constexpr int IDC_KEY_PAUSE = 1048;
// Control keys: the repeat of held keys, and the default keys.
inline constexpr int IDC_REPEAT_DESKTOP = 1049;
inline constexpr int IDC_REPEAT_DELAY = 1050;
inline constexpr int IDC_REPEAT_INTERVAL = 1051;
inline constexpr int IDC_KEYS_DEFAULTS = 1052;
// Statistics: the mode's name over its column, the figure rows of the mode in play and
// of all modes, and the reset.
inline constexpr int kStatisticsRows = 12;
inline constexpr int IDC_STATS_MODE = 1060;
inline constexpr int IDC_STATS_FIRST_MODE = 1061;
inline constexpr int IDC_STATS_FIRST_ALL = 1081;
inline constexpr int IDC_STATS_RESET = 1059;
