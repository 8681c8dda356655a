## a file that cannot be read: a notice on the error stream and status 1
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
@args first.lsp missing.lsp third.lsp
@startup
; reading init.lsp 
first
; cannot read missing.lsp
@end
@status 1
