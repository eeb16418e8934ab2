// The result window: one result text, Back, and the banners.
#pragma once

#include <QWidget>

class frmVestralNo : public QWidget
{
    Q_OBJECT
public:
    // returnTo is the input window that Back shows again.
    explicit frmVestralNo(QWidget *returnTo);
    ~frmVestralNo() override;
};
