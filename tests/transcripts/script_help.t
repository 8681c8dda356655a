## --help prints the usage and exits 0 without loading anything
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file one.lsp
(print 'loaded)
@end
@args --help one.lsp
@startup
; reading init.lsp 
usage: quorvex [FILE ... [-- ARG ...]]
  no FILE: read, evaluate and print at the console
  FILE ...: load each file in turn, then exit with status 0,
            or 1 after an error report or a file that cannot be read
  -- ARG ...: words left to the scripts; command-line-args holds every word
  --help: this text
@end
