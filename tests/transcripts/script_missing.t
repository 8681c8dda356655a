## a file that cannot be read: one line naming it and why, and status 1
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file first.lsp
(print 'first)
@end
@file third.lsp
(print 'third)
@end
@args -l first.lsp -l missing.lsp third.lsp
@startup
first
quorvex: cannot read missing.lsp: No such file or directory
@end
@status 1
