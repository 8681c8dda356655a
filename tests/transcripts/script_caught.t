## a script that catches its own errors goes on; the user's (exit N) is kept
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file careful.lsp
(print (catch 'error-tag (car 'oops)))
(print 'still-running)
@end
@file last.lsp
(exit 3)
(print 'not-reached)
@end
@args -l careful.lsp last.lsp
@startup
Quorvex: *****  not PAIR for CAR at line 1: oops
oops
still-running
@end
@status 3
