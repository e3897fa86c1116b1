/* What is not an error: a static function defined after its call, one declared and never
   named, an external function declared and called (the linker resolves it). */
static int later(int v);
static int never_named(int v);
extern int elsewhere(int v);

int use(int v)
{
    return later(v) + elsewhere(v);
}

static int later(int v)
{
    return v * 3;
}
