/* port: the ports' set-up. */
#ifndef _PORT_H_
#define _PORT_H_

void port_init(void);

#endif /*_PORT_H_*/
