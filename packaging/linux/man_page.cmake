# Makes the manual page of pitboard-cli from its own --help, so that the two
# cannot disagree; the package's build compresses it with its other pages.
#   cmake -DPROGRAM=pitboard-cli -DVERSION=1.1.0 -DDATA_FOLDER=/usr/share/pitboard
#         -DOUTPUT=pitboard-cli.1 -P man_page.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()

# The help as it is printed, in roff: backslashes and minus signs escaped,
# and a line that would start with a request ('.' or "'") guarded.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
set(help "\n${help}")
string(REPLACE "\n." "\n\\&." help "${help}")
string(REPLACE "\n'" "\n\\&'" help "${help}")
string(SUBSTRING "${help}" 1 -1 help)

file(WRITE ${OUTPUT}
".TH PITBOARD\\-CLI 1 \"\" \"Pitboard ${VERSION}\" \"User Commands\"
.SH NAME
pitboard\\-cli \\- lists, composes and installs Grand Prix 2 seasons
.SH SYNOPSIS
.B pitboard\\-cli
.I COMMAND
.RI [ OPTIONS ]
.I ARGUMENTS
.SH DESCRIPTION
The command\\-line tool of Pitboard, a season tool for the racing game
Grand Prix 2 (GP2): it shows circuit files, the installed season of a game
folder and the country name forms, makes and lists track lists, and installs
a set of up to 16 circuits into the game.
Its help, as
.B pitboard\\-cli \\-\\-help
prints it:
.PP
.nf
${help}.fi
.SH FILES
.TP
.I language.dic
the language dictionary: the one beside the program, else the installed one
in ${DATA_FOLDER}
.SH SEE ALSO
.BR pitboard (1)
")
