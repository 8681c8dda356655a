## --help prints the usage and exits 0 without loading anything
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(print 'never-loaded)
@end
@file one.lsp
(print 'loaded)
@end
@args --help one.lsp
@startup
usage: quorvex [OPTION ...] [SCRIPT [ARG ...]]
  no SCRIPT and no -e: read, evaluate and print at the console
  SCRIPT      run the file (- reads the program from standard input), then exit;
              the words after it are its *script-args*, never options
  -l FILE     load FILE first (repeatable, in order with -e)
  -e EXPR     evaluate every form of EXPR (repeatable); nothing is printed
              but what the forms print
  -i          go on to the console after the -l files, -e forms and script
  -q          leave out the start-up file's "; reading" line
  -v          keep that line when running a script or -e forms, and write
              the calls an error abandoned after its report
  --version   print the version and exit
  --help      print this text and exit
  --          end of the options: the next word is the script
exit status: 0 when the program ends; 1 after an error report or a file
that cannot be read; N after (exit N); 130 after a break; 2 for a usage error
environment: LISPINIT (the start-up file), LISPCELLS (the cell limit),
LISPGRAPHICS=offscreen (draw without a window), QUORVEX_BACKTRACE=1 (as -v
for the calls an error abandoned), QUORVEX_DEPTH (how deeply calls may nest)
@end
