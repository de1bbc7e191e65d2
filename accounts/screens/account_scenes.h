#pragma once
// Puts the account screens into the engine's scene registry: from then on
// Login_Page::createScene() and TopicLoadingScreen::createScene() build the real
// screens, and scripted sessions can open every account screen by class name
// ("Login_Page", "TeacherLogin", "ContactInfo_Page", "OTP_Info", "Out_Of_Date",
// "Parent_Password", "TopicLoadingScreen"). Idempotent.

void registerAccountScenes();
