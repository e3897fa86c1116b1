/* A static function the unit calls (twice, and once through its address) but never
   defines: no other unit can define it, so the call would go nowhere. */
static int scale(int v);
int (*hook)(int) = scale;

int twice(int v)
{
    return scale(v) + scale(v + 1);
}
