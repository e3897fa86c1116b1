#ifndef _CONFIG_H_
#define _CONFIG_H_

#define	MEMORY_IMS_SET		0xCF
#define	MEMORY_IXS_SET		0x0C

#define	UIP_APP_IPADDR0		0
#define	UIP_APP_IPADDR1		0
#define	UIP_APP_IPADDR2		0
#define	UIP_APP_IPADDR3		0

#define	UIP_APP_NETMASK0		0
#define	UIP_APP_NETMASK1		0
#define	UIP_APP_NETMASK2		0
#define	UIP_APP_NETMASK3		0

/* Clock Mode (0-2) */
#define	CLOCK_MODE		0

/* PORT IN/OUT MODE */
#define	INIT_PM0		0xff
#define	INIT_PM1		0xff
#define	INIT_PM2		0xff
#define	INIT_PM3		0xff
#define	INIT_PM4		0xff
#define	INIT_PM5		0xff
#define	INIT_PM6		0xff
#define	INIT_PM7		0xff
#define	INIT_PM12		0xfc

/* A/D PORT conf */
#define	INIT_ADPC		0x08

/* PORT Pull-up resistor */
#define	INIT_PU0		0x00
#define	INIT_PU2		0x00
#define	INIT_PU3		0x00
#define	INIT_PU4		0x00

/* OPTION */
#define	OPTBYTE80		0b00000000
#define	OPTBYTE81		0b00000000
#define	OPTBYTE84		0b00000010

#define	KEY_USED		(1)
#define	LCD_USED		(1)

#endif /*_CONFIG_H_*/
