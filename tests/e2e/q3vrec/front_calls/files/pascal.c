/* the pascal-default switch: an implicit declaration gets __pascal with 792 */
int f(void)
{
    return g();
}
