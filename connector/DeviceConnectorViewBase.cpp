/*
 * Passes the parent on to QWidget and keeps no state itself.
 */
#include "connector/DeviceConnectorViewBase.h"

DeviceConnectorViewBase::DeviceConnectorViewBase(QWidget* parent)
    : QWidget(parent)
{
}

DeviceConnectorViewBase::~DeviceConnectorViewBase() = default;
