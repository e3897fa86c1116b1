#ifndef _PANEL_H_
#define _PANEL_H_
