// The ids of the main window's controls and menu entries, shared by the
// window's code and its resource script (which takes only #define lines).
#pragma once

// Resources.
#define IDR_MAIN_MENU 100
#define IDI_PITBOARD 101
// The pointer while a dragged circuit is over the New Set.
#define IDR_DRAG_CURSOR 102
// The main window's keys: Ctrl+F opens the find window.
#define IDR_MAIN_ACCELERATORS 103

// Controls, named as in the layout. Label1(i) is IDC_LABEL1_0 + i.
#define IDC_LABEL10 1010
#define IDC_LIST1 1001
#define IDC_LABEL11 1011
#define IDC_LIST2 1002
#define IDC_LABEL12 1012
#define IDC_DRIVE1 1020
#define IDC_DIR1 1021
#define IDC_FILE1 1022
#define IDC_FRAME1 1030
#define IDC_TXTITEM 1040
#define IDC_COMMAND3 1053
#define IDC_COMMAND2 1052
#define IDC_LABEL2 1102
#define IDC_LABEL3 1103
#define IDC_LABEL4 1104
#define IDC_LABEL5 1105
#define IDC_LABEL6 1106
#define IDC_LABEL7 1107
#define IDC_LABEL8 1108
#define IDC_LABEL9 1109
#define IDC_LABEL1_0 1200
#define IDC_LABEL1_7 1207

// The find window's controls.
#define IDC_FIND_TEXT 1301
#define IDC_FOUND_HEADER 1302
#define IDC_FOUND_CIRCUITS 1303
#define IDC_FIND_STATUS 1304
#define IDC_CANCEL_FIND 1305

// The entries of the "&File", "&Configuration" and "&Search" menus.
#define IDM_OPEN 2001
#define IDM_SAVE 2002
#define IDM_SAVE_AS 2003
#define IDM_TRACKSET 2004
#define IDM_TRACKSET_AS 2005
#define IDM_QUIT 2006
#define IDM_GP2_PATH 2101
#define IDM_RESTORE 2102
#define IDM_UNDO 2103
#define IDM_FIND 2201
