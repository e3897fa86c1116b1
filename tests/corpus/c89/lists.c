/* linked records, unions and function pointers */
struct node {
    struct node *next;
    int value;
};
union word {
    unsigned int whole;
    unsigned char bytes[2];
};
typedef int (*visit)(struct node *);

static struct node pool[4];

int count(struct node *n)
{
    int c = 0;
    for (; n != 0; n = n->next)
        c++;
    return c;
}

int walk(struct node *head, visit f)
{
    int total = 0;
    while (head) {
        total += (*f)(head);
        head = head->next;
    }
    return total;
}

static int value_of(struct node *n)
{
    return n->value;
}

unsigned char low_byte(unsigned int w)
{
    union word u;
    u.whole = w;
    /* On a little-endian target the first byte is the least significant, so 0x1234 gives 0x34. */
    return u.bytes[0];
}

int build(void)
{
    int i;
    for (i = 0; i < 3; i++) {
        /* At i = 2 this links pool[3], whose value stays 0 from static initialisation. */
        pool[i].next = &pool[i + 1];
        pool[i].value = i;
    }
    pool[3].next = 0;
    /* The walk sums 0 + 1 + 2 + 0 and the count is 4, giving 7. */
    return walk(pool, value_of) + count(pool);
}
