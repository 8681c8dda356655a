## Interning finds the first symbol of a name in its bucket, also after names and buckets change
> (setq old 'foo)
foo
> (eq old 'foo)
t
> (put 'foo 'pname "bar")
"bar"
> (eq old 'foo)
 nil 
> (eq old 'bar)
 nil 
> old
bar
> (put old 'pname "foo")
"foo"
> (eq old 'foo)
 nil 
> (setq s2 (outsym "foo"))
foo
> (eq s2 'foo)
t
> (eq old 'foo)
 nil 
> (inpsym "foo")
"foo"
> (eq old 'foo)
 nil 
> (setq m 'moved-name)
moved-name
> (move (symbol-name 'moved-name) "other")
"other"
> (eq m 'other)
 nil 
> (eq m 'moved-name)
 nil 
> (addsym "zz9" 'foo)
zz9
> (eq (addsym "zz9" 'foo) (addsym "zz9" 'foo))
t
