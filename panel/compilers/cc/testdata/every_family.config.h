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
#define	CLOCK_MODE		1

/* PORT IN/OUT MODE */
#define	INIT_PM0		0xff
#define	INIT_PM1		0xf7
#define	INIT_PM2		0xff
#define	INIT_PM3		0xf0
#define	INIT_PM4		0x00
#define	INIT_PM5		0xf8
#define	INIT_PM6		0xff
#define	INIT_PM7		0xff
#define	INIT_PM12		0xe0

/* A/D PORT conf */
#define	INIT_ADPC		0x00

/* PORT Pull-up resistor */
#define	INIT_PU0		0x00
#define	INIT_PU2		0x00
#define	INIT_PU3		0x05
#define	INIT_PU4		0x00

/* OPTION */
#define	OPTBYTE80		0b00000000
#define	OPTBYTE81		0b00000000
#define	OPTBYTE84		0b00000010

#define	WEBIN_USED		(2)
#define	WEBOUT_USED		(2)
#define	SEG_4_USED		(16)
#define	BUZZ_USED		(1)
#define	ANI_USED		(3)
#define	CNT_USED		(2)
#define	KEY_USED		(5)
#define	SW_USED		(4)
#define	LGC_USED		(4)
#define	TIM_USED		(4)
#define	PULS_USED		(1)
#define	SMOT_USED		(2)
#define	LCD_USED		(1)
#define	DGIN_USED		(2)
#define	URX6_USED		(1)
#define	URX0_USED		(1)
#define	TIM_USED		(2)
#define	DLY_USED		(1)
#define	D_FF_USED		(1)
#define	T_FF_USED		(1)
#define	RS_FF_USED		(1)
#define	DFF2_USED		(1)
#define	TFF2_USED		(1)
#define	RSFF2_USED		(1)
#define	JKFF_USED		(1)
#define	COMP_USED		(1)
#define	CLK_USED		(1)
#define	BCNT_USED		(1)
#define	IC74HC00_USED		(1)
#define	IC74HC112_USED		(1)
#define	DGOUT_USED		(2)
#define	PWM_USED		(1)
#define	PULSE_USED		(1)
#define	LCD2_USED		(1)
#define	UTX6_USED		(3)
#define	UTX0_USED		(3)
#define	SMOTOR_USED		(1)

#endif /*_CONFIG_H_*/
