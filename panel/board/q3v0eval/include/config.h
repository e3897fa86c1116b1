#ifndef _CONFIG_H_
#define _CONFIG_H_

