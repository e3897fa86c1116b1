/* static model: recursion (549), arguments without a prototype (786), implicit declaration
   785 */
int noproto();
int self(int n)
{
    noproto(1);
    undeclared();
    return self(n - 1);
}
