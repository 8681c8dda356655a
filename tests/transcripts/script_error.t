## an error report in a -l file stops it and everything after it: status 1
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file bad.lsp
(print 'before)
(car 'oops)
(print 'after)
@end
@file never.lsp
(print 'never)
@end
@args -l bad.lsp never.lsp
@startup
before
Quorvex: *****  not PAIR for CAR at line 2: oops
@end
@status 1
