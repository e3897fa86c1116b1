#endif /*_PANEL_H_*/
