## An error in the start-up file abandons the rest of it; the console loop starts.
## (The report and "; skipping files..." come before the first prompt, without a
## line end of their own, which a @startup block cannot state.)
@env LISPINIT=broken.lsp
@file broken.lsp
(setq before 'set)
(car 5)
(setq after 'set)
@end
> before
set
> (boundp 'after)
 nil 
